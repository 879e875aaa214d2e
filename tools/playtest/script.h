#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace stone::playtest {

class Session;

/// Runs one step a line; "docs/playtest.md" lists them. A `Failure` names the script, the line and the reason.
void RunScript(Session& session, const std::string& script, std::string_view name, std::ostream& output);

}  // namespace stone::playtest
