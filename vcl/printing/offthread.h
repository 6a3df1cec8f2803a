// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vcl {

// Runs work on a thread of its own while the calling thread goes on handling
// its events, so that the windows repaint and their controls work meanwhile.
// Returns once the work is done, or after the limit, if one is given, with the
// work left to end on its own; false then.
bool runOffThread(std::function<void()> work, std::optional<std::chrono::milliseconds> limit);

// The same for work that gives a result or throws: its exception is thrown
// here, and an empty result says the work passed the limit. The work must own
// everything it uses, as it may outlive the call.
template <typename Result>
std::optional<Result> resultOffThread(std::function<Result()> work,
                                      std::optional<std::chrono::milliseconds> limit)
{
    struct Outcome {
        std::optional<Result> result;
        std::exception_ptr error;
    };
    auto outcome = std::make_shared<Outcome>();
    const bool done = runOffThread(
        [outcome, work = std::move(work)] {
            try {
                outcome->result.emplace(work());
            } catch (...) {
                outcome->error = std::current_exception();
            }
        },
        limit);
    if (!done)
        return std::nullopt;
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return std::move(outcome->result);
}

} // namespace vcl
