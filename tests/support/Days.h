#pragma once

#include "core/SystemTime.h"

// Midnight of a calendar day, the way test logs date their readings.
SystemTime Day(int year, int month, int day);
