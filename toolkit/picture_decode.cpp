/*
 * Decodes a data resource into a Picture: the resource bytes are copied into a movable global
 * block, wrapped in a stream, loaded with OleLoadPicture, checked to be a bitmap and converted to
 * pixels with PictureOfBitmap. Each failing step takes the failure path.
 */
#include "picture_decode.h"

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <cstring>
#include <utility>

#include "bitmap_pixels.h"
#include "failure.h"

namespace tk {
namespace {

// The resource's bytes as a stream that the system's picture loader reads.
IStream* StreamOfResource(const wchar_t* name) {
    HRSRC resource = FindResourceW(nullptr, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!resource) FailWithSystemError(L"FindResource", GetLastError());
    const DWORD size = SizeofResource(nullptr, resource);
    const void* bytes = LockResource(LoadResource(nullptr, resource));
    if (!bytes || !size) FailWithSystemError(L"LoadResource", GetLastError());

    // CreateStreamOnHGlobal needs a movable global block, and resource memory is not one, hence
    // the copy.
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!copy) FailWithSystemError(L"GlobalAlloc", GetLastError());
    std::memcpy(GlobalLock(copy), bytes, size);
    GlobalUnlock(copy);
    IStream* stream = nullptr;
    // With TRUE the stream frees the block on its last release; when it could not be made, the
    // block is freed here.
    if (FAILED(CreateStreamOnHGlobal(copy, TRUE, &stream))) {
        GlobalFree(copy);
        Fail(L"CreateStreamOnHGlobal");
    }
    return stream;
}

}  // namespace

Picture DecodePictureResource(const wchar_t* name) {
    IStream* stream = StreamOfResource(name);
    IPicture* loaded = nullptr;
    const HRESULT result = OleLoadPicture(stream, 0, FALSE, IID_IPicture, reinterpret_cast<void**>(&loaded));
    // The stream is released before the result is checked, so it is let go on success and failure
    // alike.
    stream->Release();
    if (FAILED(result)) Fail(std::wstring(L"OleLoadPicture：") + name);

    OLE_HANDLE handle = 0;
    short type = PICTYPE_NONE;
    loaded->get_Type(&type);
    loaded->get_Handle(&handle);
    if (type != PICTYPE_BITMAP) {
        loaded->Release();
        Fail(std::wstring(L"不是位图：") + name);
    }
    DWORD error = ERROR_SUCCESS;
    // The bitmap handle belongs to the loaded picture, so that picture is released only after
    // PictureOfBitmap has read the pixels.
    auto picture = PictureOfBitmap(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle)), error);
    loaded->Release();
    if (!picture) FailWithSystemError(L"GetDIBits", error);
    return std::move(*picture);
}

}  // namespace tk
