/*
 * Checks that a new flowsheet holds no global named EPS.
 */
#include <gtest/gtest.h>

#include "Lathe51/Lathe51.h"

TEST(HostSmoke, FlowsheetCreatesGlobals) {
    eqx::Flowsheet fs;
    EXPECT_EQ(fs.FindGlobal("EPS"), nullptr);
}
