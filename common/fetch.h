#pragma once
// The shape of an asynchronous fetch of a web address, shared by the word
// table's opens, the sharing network and the online services.
//
// done receives the body, or an empty body and a reason on failure (a short
// Korean text for the learner); it may run at once or later.

#include <QByteArray>
#include <QString>

#include <functional>

using FetchDone = std::function<void(const QByteArray &body, const QString &reason)>;
using Fetcher = std::function<void(const QString &address, FetchDone done)>;
