#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Every test class of a folder registers itself here; the folder's one executable runs them all.
namespace testsupport {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<std::pair<const char *, TestFactory>> &registeredTests();

struct TestRegistrar
{
    TestRegistrar(const char *name, TestFactory factory)
    {
        registeredTests().emplace_back(name, std::move(factory));
    }
};

} // namespace testsupport

#define VANTOR_TEST(Class)                                                                         \
    static const testsupport::TestRegistrar registrar_##Class(                                     \
        #Class, [] { return std::unique_ptr<QObject>(new Class); });
