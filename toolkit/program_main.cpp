/*
 * Entry point: runs the program's own window definition and returns its exit code.
 */
#include <windows.h>

#include "program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return tk::RunProgram(tk::MainForm()); }
