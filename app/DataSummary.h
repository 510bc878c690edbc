#pragma once

#include <string>
#include <string_view>

#include "game/data/master/MasterData.h"

namespace Selvora::VxModule::Database {

// A first look at the game's data without a server: a master document and an all-data answer,
// stored through the data manager as the boot and the login store them, and summed up for print.
class DataSummary {
public:
    DataSummary() = delete;

    // Needs a running engine. Makes the data manager (registering its hook template when the
    // content has not), stores the master set, merges the profile with its token and stores the
    // sixteen collections of the login; returns the row count of every master table and held
    // collection and the header's values. The player's uid and token are left out. Throws
    // lang::FormatException when either text is not a JSON object.
    static std::string Load(std::string_view masterJson, std::string_view playerJson);
    // The heading and the row count of every master table ("absent" for a table not read).
    static std::string MasterTables(const MasterData& master);
};

}  // namespace Selvora::VxModule::Database
