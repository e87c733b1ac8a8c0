#pragma once

#include "core/FileSystem.h"
#include "core/Namespaces.h"
#include "core/PosixFileSystem.h"
#include "core/TypedDate.h"

#include <string>

namespace tallivant::disputes {

// The overdue sentence of the dispute log saved in `directory` (empty: the
// working folder), counted at today: "2 disputes have had no answer for more
// than 30 days", or empty when none is overdue. The file is only read: one
// that is missing, damaged or beyond its bounds counts no dispute, and the
// tracker tells about it when it is opened.
std::u16string SavedOverdueSentence(const std::string& directory, const CalendarDate& today,
                                    FileSystem& fs = PosixFileSystem::Instance());

} // namespace tallivant::disputes
