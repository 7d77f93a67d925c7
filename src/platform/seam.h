// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A service the program reaches through T::current(): the standard one, unless a test
// installed a replacement. T derives from Seam<T>; its source file defines standard(), and
// its header declares that definition after the class.
template <class T> class Seam
{
public:
    static T &current()
    {
        T *replacement = slot();
        return replacement ? *replacement : standard();
    }
    // A test's replacement, owned by the caller; nullptr puts the standard one back.
    static void install(T *replacement) { slot() = replacement; }

protected:
    ~Seam() = default;

private:
    static T &standard();
    static T *&slot()
    {
        static T *installed = nullptr;
        return installed;
    }
};
