#include "clock.h"

namespace {

class SystemClock : public Clock
{
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

} // namespace

template <> Clock &Seam<Clock>::standard()
{
    static SystemClock system;
    return system;
}
