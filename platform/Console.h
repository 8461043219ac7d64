// Text output of a program that has no console of its own: a Windows GUI
// program, which the system starts without standard output and error.
#pragma once

// Makes standard output and error reach the console of the program that
// started this one (a command prompt, say), where they are not already
// redirected to a file or a pipe. Does nothing where there is no such
// console, and off Windows, where a program always has its standard streams.
void UseParentConsole();
