#pragma once

#include <QString>

// Opens an address in the user's web browser. The program passes the address and waits for
// nothing; tests put a fake in place that records the addresses.
class Browser
{
public:
    virtual ~Browser() = default;
    virtual void openUrl(const QString &address) = 0;

    // The browser in use: the desktop's, unless a test installed another.
    static Browser &current();
    // A test's replacement, owned by the caller; nullptr puts the desktop's back.
    static void install(Browser *replacement);
};
