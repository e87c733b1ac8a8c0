#pragma once

#include "common/ChildPageTemplate.h"
#include "core/DialogTemplate.h"

const DialogTemplate& Template148(); // credit monitor
const DialogTemplate& Template170(); // creditor log
