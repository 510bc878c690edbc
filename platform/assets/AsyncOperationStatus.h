/*
 * Outcome of an asset operation, None until it succeeds or fails.
 */
#pragma once

namespace assets {

enum class AsyncOperationStatus { None, Succeeded, Failed };

}  // namespace assets
