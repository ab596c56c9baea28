#pragma once
// Everything the program entry wires before it starts: the application's names and font, the
// session's globals, each subsystem's windows and the start-up hooks. The program and the manual's
// picture maker start the same program through it.

// Needs the application object; call once, before ProgramEntry.
void WireProgram();
