#pragma once

#include "app/PageDescriptor.h"
#include "core/Namespaces.h"

#include <span>

namespace tallivant::app {

// Every page of the host, in page order: the one table a page is added to.
std::span<const PageDescriptor, kPageCount> Pages();

// The page's own description.
const PageDescriptor& DescriptorOf(Page page);

} // namespace tallivant::app
