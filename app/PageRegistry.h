#pragma once

#include "app/PageDescriptor.h"

#include <span>

// Every page of the host, in page order: the one table a page is added to.
std::span<const PageDescriptor, kPageCount> Pages();

// The page's own description.
const PageDescriptor& DescriptorOf(Page page);
