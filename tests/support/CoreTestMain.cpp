/*
 * Isolates the user's folders, then runs tests without creating a QApplication.
 */
#include <gtest/gtest.h>

#include "support/TempDir.h"

int main(int argc, char** argv) {
    testing_support::IsolateUserFolders();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
