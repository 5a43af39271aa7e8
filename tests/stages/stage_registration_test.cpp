#include <gtest/gtest.h>

#include <initializer_list>

#include "stages/common/stage_registry.h"

// Every stages/*/stage_NNN.cpp registers the scene of stage NNN.
TEST(StageRegistration, EveryStageUnitRegistersItsScene) {
    for (int number : {QT_STAGE_UNITS}) {
        EXPECT_TRUE(stages::IsStageBuilt(number))
            << "stage " << number << " has a unit but no registered scene (QT_REGISTER_STAGE)";
    }
}
