// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/teacher_exit.h"

TEST(TeacherExit, OnlyTheThreeKeysHeldTwoSecondsWithoutALetGoEndTheRun) {
    app::TeacherExit exit;
    EXPECT_FALSE(exit.update(true, 10.0));
    EXPECT_FALSE(exit.update(true, 11.9)) << "not yet two seconds";
    EXPECT_FALSE(exit.update(false, 12.0)) << "let go";
    EXPECT_FALSE(exit.update(true, 12.1)) << "the count starts again";
    EXPECT_FALSE(exit.update(true, 14.0));
    EXPECT_TRUE(exit.update(true, 14.1));
}
