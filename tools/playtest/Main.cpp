/*
 * Passes the words after the program's name to the command dispatcher.
 */
#include "playtest/Command.h"

#include <vector>

int main(int count, char** words) {
    const std::vector<std::string_view> arguments(words + 1, words + count);
    return Brindax::Gameplay::Command::Dispatch(arguments);
}
