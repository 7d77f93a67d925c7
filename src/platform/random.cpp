#include "random.h"

#include <QRandomGenerator>

namespace {

class SystemRandom : public Random
{
public:
    double uniform() override { return QRandomGenerator::global()->generateDouble(); }
};

Random *installed = nullptr;

} // namespace

Random &Random::current()
{
    static SystemRandom system;
    return installed ? *installed : system;
}

void Random::install(Random *replacement)
{
    installed = replacement;
}
