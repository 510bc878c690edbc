#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/utility/Nuvela.h"
#include "tests/game/server/apis/StandinCallTest.h"

namespace qx::testing {

// A request of the form table, built when its case runs (so it carries the token stored then).
template <class R, class... A>
std::function<std::unique_ptr<Net::RequestBase>()> Make(A... args) {
    return [=] { return std::unique_ptr<Net::RequestBase>(new R(args...)); };
}
template <class R, class... A>
std::function<std::unique_ptr<Net::RequestBase>()> WithBase(A... args) {
    return [=] {
        return std::unique_ptr<Net::RequestBase>(
            new R(Selvora::Scripts::Utility::Nuvela::RequestBase(), args...));
    };
}

using Form = std::vector<std::pair<std::string, std::string>>;

// The identity fields, then `own`.
inline Form WithIdentity(Form own = {}) {
    Form form{{"onetime_token", "$token"}, {"user_id", "$id"}, {"uid", "$uid"}};
    form.insert(form.end(), own.begin(), own.end());
    return form;
}

// An answer text: the success envelope, then `members` (JSON members without braces).
inline std::string Body(const std::string& members) {
    return std::string(R"({"Result":{"Status":"Success","Message":"","Code":"200"})") +
           (members.empty() ? "" : "," + members) + "}";
}

}  // namespace qx::testing
