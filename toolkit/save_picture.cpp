/*
 * Encodes the picture as BMP bytes and hands them to ReplaceFileContents; on failure an error box
 * shows the system's reason.
 */
#include "save_picture.h"

#include "bmp_file.h"
#include "failure.h"
#include "file_replace.h"

namespace tk {

bool SavePicture(const Picture& picture, const std::wstring& fileName) {
    const DWORD error = ReplaceFileContents(fileName, EncodeBmp(picture));
    if (error == ERROR_SUCCESS) return true;
    ShowError(L"无法保存文件“" + fileName + L"”。\n\n" + SystemErrorText(error));
    return false;
}

}  // namespace tk
