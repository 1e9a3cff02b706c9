#include <iostream>
#include <string>
#include <vector>

#include "EngineCommand.h"

int main(int argc, char** argv) {
  return RunEngineCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
