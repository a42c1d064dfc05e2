#pragma once
// Shared modules loaded at run time: a program that may never need a module's libraries
// (the window and sound stack of a headless run) loads them only when it asks.
#include <string>

namespace qm {

// The symbol of the module file that lies beside the running program, loading the module
// on first use (it stays loaded for the life of the process). nullptr, with why, on failure.
void* moduleSymbol(const std::string& file, const char* symbol, std::string* why);

}  // namespace qm
