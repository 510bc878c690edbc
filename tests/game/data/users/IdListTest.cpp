#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/users/IdList.h"

namespace Selvora::VxModule::Database::Users {
namespace {

struct IdListCase {
    std::optional<std::string> list;
    std::int32_t id;
    bool contains;
};

// The comma lists the server keeps on a record: split on ',', empty pieces dropped, each piece read
// on its own with blanks around it allowed; a piece that is no 32-bit number matches nothing.
TEST(IdList, MembershipOfACommaList) {
    const std::vector<IdListCase> cases = {
        {"3,,7", 3, true},          {"3,,7", 7, true},         {"3,,7", 0, false}, {",3,", 3, true},
        {" 7 ,8", 7, true},         {"1,2,7", 7, true},        {"17", 7, false},   {"a,4", 0, false},
        {"a,4", 4, true},           {",,", 0, false},          {"", 0, false},     {std::nullopt, 0, false},
        {"2147483648,1", 0, false}, {"2147483648,1", 1, true},
    };
    for (const IdListCase& c : cases) {
        EXPECT_EQ(IdListContains(c.list, c.id), c.contains)
            << '"' << c.list.value_or("(none)") << "\" " << c.id;
    }
}

}  // namespace
}  // namespace Selvora::VxModule::Database::Users
