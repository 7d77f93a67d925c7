#pragma once

// Uniformly distributed random numbers from 0 up to but excluding 1. Tests put a fake in place
// that gives the numbers they need.
class Random
{
public:
    virtual ~Random() = default;
    virtual double uniform() = 0;

    // The generator in use: a seeded system one, unless a test installed another.
    static Random &current();
    // A test's replacement, owned by the caller; nullptr puts the system's back.
    static void install(Random *replacement);
};
