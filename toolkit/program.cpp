#include "program.h"

#include <objbase.h>

#include "form.h"

namespace tk {
namespace {

Form* mainForm = nullptr;

void Dispatch(const MSG& message) {
    if (mainForm && mainForm->PreTranslate(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

int RunProgram(const FormDefinition& definition) {
    // The system's picture loader decodes JPEG through COM.
    if (FAILED(CoInitialize(nullptr))) Fail(L"CoInitialize");
    static Form form(definition);
    mainForm = &form;
    form.Create();
    form.Show();

    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) Dispatch(message);
    return got == 0 ? static_cast<int>(message.wParam) : 1;
}

HWND MainWindow() {
    // Once the window is closed, boxes still shown (a send running on) stand on their own.
    return mainForm && IsWindow(mainForm->Handle()) ? mainForm->Handle() : nullptr;
}

void HandlePendingEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));  // for the main loop to see
            return;
        }
        Dispatch(message);
    }
}

void EndProgram() { ExitProcess(0); }

}  // namespace tk
