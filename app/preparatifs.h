#pragma once

#include <filesystem>
#include <future>
#include <optional>

#include "engine/media/font.h"
#include "engine/media/picture.h"
#include "form/principale.h"

// What the first picture needs that takes no window: the form's pictures decoded, the window's
// icon read and the system's font configuration loaded. Opening the window and its OpenGL context
// is most of a start, so these are made beside it on a thread of their own (in place in a page,
// which has no threads).
struct Preparatifs {
    ImagesFormulaire images;
    std::optional<engine::Picture> icone;  // unset when it could not be read, as told then
    engine::FontFinder polices;
};

// Throws, when waited for, with a message for the player when a picture or the fonts are missing.
std::future<Preparatifs> preparer(std::filesystem::path assets);
