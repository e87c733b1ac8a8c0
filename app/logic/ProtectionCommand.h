#pragma once

#include "app/logic/CommandLine.h"
#include "core/Namespaces.h"

#include <cstdio>

namespace tallivant::app {

// Runs --protect, --unprotect or --change-passphrase on the folder the command
// line gives: the passphrases are read from in, a line each (typed unseen when
// in is a terminal), and every message goes to out or err. Returns the exit
// status: 0 when done, 1 when nothing was changed (a wrong passphrase, two
// that differ, a folder in use or not protected as asked).
int RunProtectionCommand(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err);

} // namespace tallivant::app
