// SPDX-License-Identifier: GPL-3.0-or-later
#include "Backend.h"

#include "Forms.h"
#include "TeacherLists.h"

#include <chrono>
#include <stdexcept>

namespace
{
// Points to the backend in use without owning it; null until one is installed.
Backend* current = nullptr;
}

Backend& CurrentBackend()
{
    if (!current)
        throw std::logic_error("no backend installed for the windows");
    return *current;
}

Backend* InstalledBackend()
{
    return current;
}

void UseBackend(Backend* backend)
{
    current = backend;
}

void Backend::Install()
{
    // A second call would record this backend as its own predecessor, and the destructor would
    // then put back a pointer to a destroyed object.
    if (installed_)
        return;
    previous_ = current;
    installed_ = true;
    current = this;
}

Backend::~Backend()
{
    // Restores the predecessor whatever is in use by then, so backends installed one over another
    // have to be destroyed in reverse order.
    if (installed_)
        current = previous_;
}

std::unique_ptr<Peer> CreatePeer(Backend& backend, TControl& control)
{
    std::unique_ptr<Peer> peer;
    if (auto* form = dynamic_cast<TForm*>(&control))
        peer = backend.CreateFormPeer(*form);
    else if (auto* label = dynamic_cast<TLabel*>(&control))
        peer = backend.CreateLabelPeer(*label);
    else if (auto* image = dynamic_cast<TImage*>(&control))
        peer = backend.CreateImagePeer(*image);
    else if (auto* button = dynamic_cast<TButton*>(&control))
        peer = backend.CreateButtonPeer(*button);
    else if (auto* group = dynamic_cast<TRadioGroup*>(&control))
        peer = backend.CreateRadioGroupPeer(*group);
    else if (auto* memo = dynamic_cast<TMemo*>(&control))
        peer = backend.CreateMemoPeer(*memo);
    else
        throw std::logic_error("no peer for this kind of control");
    // Null is a normal answer, for a control the desktop does not show; the control then just
    // keeps its properties.
    if (peer)
        ApplyAll(*peer);
    return peer;
}

std::unique_ptr<Peer> CreatePeer(Backend& backend, TTimer& timer)
{
    std::unique_ptr<Peer> peer = backend.CreateTimerPeer(timer);
    if (peer)
        peer->Update(Change::Timer);
    return peer;
}

void ApplyAll(Peer& peer)
{
    // ModalResult and Showing are left out: they report moments in a form's life, not properties a
    // new peer has to catch up on.
    for (Change what : {Change::Font, Change::Color, Change::Cursor, Change::Caption,
             Change::Picture, Change::Items, Change::ItemIndex, Change::Lines, Change::Style,
             Change::Bounds, Change::Visible})
        peer.Update(what);
}

void NoHostPeer()
{
    throw std::logic_error("a control needs a form shown by the backend in use");
}

unsigned Backend::TimeOfDay()
{
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    // The remainder drops the whole days: 90,000,000 ms since the epoch leaves 3,600,000, one
    // o'clock in the morning. It stays below 86,400,000, so it fits an unsigned.
    return static_cast<unsigned>((now % duration_cast<milliseconds>(days(1))).count());
}

std::vector<std::filesystem::path> Backend::WordFolders(const std::vector<std::string>&)
{
    return WordFoldersFromEnvironment();
}
