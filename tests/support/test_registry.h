// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#ifdef VANTOR_GUILESS_TEST

// A test of the core alone: an executable of its own, without any GUI.
#include <QTest>
#define VANTOR_TEST(Class) QTEST_GUILESS_MAIN(Class)

#else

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

#endif
