#pragma once

#include <QDateTime>

// The current local date and time. Tests put a fake in place that stands still.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;

    // The clock in use: the system's, unless a test installed another.
    static Clock &current();
    // A test's replacement, owned by the caller; nullptr puts the system's back.
    static void install(Clock *replacement);
};
