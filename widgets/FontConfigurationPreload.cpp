/*
 * Runs fontconfig's initialisation on a second thread when a display server is expected; wait()
 * and the destructor join it.
 */
#include "widgets/FontConfigurationPreload.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>

namespace {

bool ConnectsToDisplayServer()
{
    // The platform's name, before any ":option" (e.g. "offscreen:fontconfig").
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").split(':').first();
    // An unset variable gives an empty name, which counts as a display server.
    return platform != "offscreen" && platform != "minimal";
}

} // namespace

TFontConfigurationPreload::TFontConfigurationPreload()
{
    if (ConnectsToDisplayServer())
        m_reader = std::thread([] { FcInit(); });
}

TFontConfigurationPreload::~TFontConfigurationPreload() { wait(); }

void TFontConfigurationPreload::wait()
{
    // Not joinable when no thread was started or it was already joined, so repeated calls are
    // harmless.
    if (m_reader.joinable())
        m_reader.join();
}
