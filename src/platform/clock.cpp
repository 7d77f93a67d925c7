#include "clock.h"

namespace {

class SystemClock : public Clock
{
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

Clock *installed = nullptr;

} // namespace

Clock &Clock::current()
{
    static SystemClock system;
    return installed ? *installed : system;
}

void Clock::install(Clock *replacement)
{
    installed = replacement;
}
