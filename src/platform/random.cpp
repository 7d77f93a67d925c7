#include "random.h"

#include <QRandomGenerator>

namespace {

class SystemRandom : public Random
{
public:
    double uniform() override { return QRandomGenerator::global()->generateDouble(); }
};

} // namespace

template <> Random &Seam<Random>::standard()
{
    static SystemRandom system;
    return system;
}
