#include "language.h"

#include "platform/text.h"

bool isItalian(const QString &code)
{
    return sameText(code, QStringLiteral("IT"));
}

bool isEnglish(const QString &code)
{
    return sameText(code, QStringLiteral("EN"));
}
