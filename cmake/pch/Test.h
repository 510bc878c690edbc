#pragma once

// The test programs' precompiled header: the common one and the test framework, which nearly every
// test unit includes. The mocking half stays out: few units use it.

#include <cmake/pch/Std.h>

#include <gtest/gtest.h>
