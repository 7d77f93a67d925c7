#pragma once

#include <QString>

// The build's language code, "IT" or "EN" in any letter case: every text that exists in both
// languages is chosen by these two tests. A code that is neither passes neither test.
bool isItalian(const QString &code);
bool isEnglish(const QString &code);
