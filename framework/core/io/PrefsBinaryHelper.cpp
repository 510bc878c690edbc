/*
 * Keeps a binary payload as Base64 text in PlayerPrefs: a write collects the bytes in memory and
 * stores them in one call, and a read decodes the text for the callback.
 */
#include "framework/core/io/PrefsBinaryHelper.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Base64.h"

namespace Dravo::Utilities::Io {

void PrefsBinaryHelper::Write(std::string_view key, const WriteAction& callback, bool nowSaving,
                              const WriteAction& response) {
    lang::BinaryWriter writer;
    callback(writer);
    // Calling an empty std::function throws std::bad_function_call, so the default response is
    // skipped.
    if (response) response(writer);
    writer.Close();
    engine::PlayerPrefs::SetString(key, lang::Base64::Encode(writer.Buffer()));
    if (nowSaving) engine::PlayerPrefs::Save();
}

bool PrefsBinaryHelper::Read(std::string_view key, const ReadAction& callback) {
    if (!engine::PlayerPrefs::HasKey(key)) return false;
    IoBinary::BinaryReadFromBase64String(engine::PlayerPrefs::GetString(key), callback);
    return true;
}

}  // namespace Dravo::Utilities::Io
