// The knock-out, statistics and remaining pages have no rows yet; their own design tables
// replace this file.
#include "page_designs.h"

std::span<const ControlDesign> knockOutPageDesign()
{
    return {};
}

std::span<const ControlDesign> statisticsPageDesign()
{
    return {};
}

std::span<const ControlDesign> otherPageDesign()
{
    return {};
}
