#include "program.h"

#include <objbase.h>

#include <optional>

#include "form.h"

namespace tk {
namespace {

Form* mainForm = nullptr;
// The exit code of a quit that came while a handler let pending events run (the window closed in
// the meantime). Kept here rather than posted again, so that a box that the handler shows next is
// not ended by it at once; the main loop ends once the handler is done.
std::optional<int> quitWhileHandling;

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
    while (!quitWhileHandling && (got = GetMessageW(&message, nullptr, 0, 0)) > 0) Dispatch(message);
    if (quitWhileHandling) return *quitWhileHandling;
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
            quitWhileHandling = static_cast<int>(message.wParam);
            continue;
        }
        Dispatch(message);
    }
}

void EndProgram() { ExitProcess(0); }

}  // namespace tk
