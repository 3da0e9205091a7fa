// What every stand-in does so that the tests can start it, know when it is ready, and end it.
#pragma once

#include <windows.h>

// A window of its own class; the class is registered on first use.
HWND MakeWindow(WNDPROC procedure, const wchar_t* className, DWORD extendedStyle, const wchar_t* title,
                DWORD style, int left, int top, int width, int height);

// A hidden window by which the tests end the program as they end others, by its title: closing
// it ends the program's message loop.
bool MakeClosableWindow(const wchar_t* title);

// Writes the empty file by which the tests know that the program is ready.
bool WriteReady(const wchar_t* path);
