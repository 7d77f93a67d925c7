#include "lines_controls.h"

#include "platform/text.h"
#include "settings_line.h"

#include <cmath>

QString scoreText(const QString &field)
{
    if (field.isEmpty())
        return {};
    return decimalText(std::abs(leadingNumber(field)));
}

int placeRow(const QStringList &rows, const QString &storedPlace)
{
    for (int row = 0; row < rows.size(); ++row) {
        if (sameText(rows.at(row), storedPlace))
            return row;
    }
    return 0;
}
