#pragma once
#include <QString>

// Sources that failed a moment ago, by name (a service's address, an open source's host):
// while one rests, a task that has another answer (a cache, a second source) uses that one
// instead of waiting again on a source that did not answer. Kept for the program's run only.
namespace ZpBackOff {
constexpr int kRestSeconds = 5 * 60;
bool resting(const QString& source);
void failed(const QString& source);
void answered(const QString& source);
void clear();  // every source asked again (tests)
}  // namespace ZpBackOff
