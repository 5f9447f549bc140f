/*
 * Loads files of one folder by path and answers repeated requests from caches. Pictures, sounds
 * and shaders all go through `load`, which asks the hidden paths first, then the cache, then the
 * disk. A replacement texture is put straight into the cache and so wins over the file, while
 * replaced texts have a map of their own. A picture gets a decoder instead of pixels, and a sound
 * may have been started by `PreloadSounds` before `LoadSound` collects it.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/platform/Background.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace Brindax::Engine {

namespace {

// With an error code the check does not throw: a path that cannot be examined counts as no file.
bool IsFile(const std::string& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void ReportCorrupt(Log& log, const std::string& file) {
    log.Error("Cannot read the resource " + file);
}

/// A picture that proves corrupt is reported once, and stays transparent.
Texture::Decoder DecoderOf(const std::string& file, Vec2i size, Log& log) {
    // Each call decodes the file again and keeps no pixels. After a failure the file is not
    // touched any more. A picture whose size is no longer the one read at loading counts as
    // corrupt, since the texture was made with that size. The log has to outlive the decoder.
    return [file, size, &log, isCorrupt = false]() mutable {
        if (!isCorrupt) {
            if (auto image = Image::FromPng(file); image && image->Size == size) {
                return std::make_shared<const Image>(std::move(*image));
            }
            isCorrupt = true;
            ReportCorrupt(log, file);
        }
        return std::make_shared<const Image>(Image::Filled(size));
    };
}

/// Pixels decoded once, in the background; the first read waits for them.
Texture::Decoder KeptDecoderOf(const std::string& file, Vec2i size, Log& log) {
    struct Kept {
        std::future<std::optional<Image>> Decoding;
        std::shared_ptr<const Image> Pixels;
    };
    // Copies of the decoder share this state, because the future can give its result only once.
    auto kept = std::make_shared<Kept>(Kept{Image::FromPngInBackground(file), nullptr});
    return [kept, file, size, &log] {
        if (kept->Pixels) return kept->Pixels;
        // `get` waits for the decoding and uses up the future, so both branches have to set
        // `Pixels`, or the next call would ask it again.
        if (std::optional<Image> image = kept->Decoding.get(); image && image->Size == size) {
            kept->Pixels = std::make_shared<const Image>(std::move(*image));
        } else {
            ReportCorrupt(log, file);
            kept->Pixels = std::make_shared<const Image>(Image::Filled(size));
        }
        return kept->Pixels;
    };
}

} // namespace

Resources::Resources(std::string folder, Log& log) : mFolder(std::move(folder)), mLog(log) {}

/// A corrupt file is remembered as none; a missing one is looked for again.
template <typename T, typename Read>
T Resources::load(Cache<T>& cache, std::string_view path, std::string_view extension, Read read) {
    // Comes before the cache, so that a path can also be hidden after it has been loaded.
    if (mHidden.contains(path)) return nullptr;
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    const std::string file = FileOf(path).append(extension);
    if (!IsFile(file)) return nullptr;

    // A null result is stored as well: the next call finds it in the cache and returns it without
    // a second error.
    const T& loaded = cache.emplace(path, read(std::string(path), file)).first->second;
    if (!loaded) ReportCorrupt(mLog, file);
    return loaded;
}

TexturePtr Resources::loadPicture(std::string_view path, DecoderMaker makeDecoder) {
    return load(mTextures, path, ".png", [&](std::string name, const std::string& file) -> TexturePtr {
        // Reads just the size. When even that fails, the result is null and `load` reports the
        // file.
        const std::optional<Vec2i> size = Image::SizeOfPng(file);
        return size ? std::make_shared<Texture>(std::move(name), *size, makeDecoder(file, *size, mLog)) : nullptr;
    });
}

TexturePtr Resources::LoadTexture(std::string_view path) {
    return loadPicture(path, DecoderOf);
}

void Resources::KeepPixels(std::string_view path) {
    if (!mTextures.contains(path)) loadPicture(path, KeptDecoderOf);
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    // Hiding and replacement are dealt with in here, so the sprites need no check of their own.
    const TexturePtr texture = LoadTexture(path);
    if (!texture) return nullptr;
    SpritePtr& sprite = mSprites[std::string(path)];
    // The texture of a path changes after `ReplaceTexture` or `Restore`, and a sprite kept from
    // before would still show the old one.
    if (!sprite || sprite->Source != texture) {
        sprite = Sprite::Whole(texture, Vec2(0.5f), SPRITE_PIXELS_PER_UNIT, std::string(path));
    }
    return sprite;
}

AudioClipPtr Resources::LoadSound(std::string_view path) {
    return load(mSounds, path, ".wav", [this](std::string name, const std::string& file) {
        const auto loading = mLoadingSounds.find(name);
        if (loading == mLoadingSounds.end()) return AudioClip::FromFile(std::move(name), file);
        // Waits if the clip is still loading. The entry can go, because `load` puts the clip into
        // `mSounds`.
        AudioClipPtr clip = loading->second.get();
        mLoadingSounds.erase(loading);
        return clip;
    });
}

void Resources::PreloadSounds() {
    constexpr std::string_view EXTENSION = ".wav";
    std::error_code failure;
    // A folder that cannot be opened gives no entries here, rather than an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(mFolder, failure)) {
        if (!entry.is_regular_file() || entry.path().extension() != EXTENSION) continue;
        std::string file = entry.path().string();
        // Makes the same key that `LoadSound` is given: "Weapons/hit.wav" in the folder becomes
        // "Weapons/hit", with forward slashes on any platform.
        std::string path = std::filesystem::relative(entry.path(), mFolder).replace_extension().generic_string();
        if (mSounds.contains(path) || mLoadingSounds.contains(path)) continue;
        // The strings are captured by value, since the task may run after this turn of the loop
        // has ended.
        mLoadingSounds.emplace(path, InBackground([path, file] { return AudioClip::FromFile(path, file); }));
    }
}

ShaderPtr Resources::LoadShader(std::string_view path) {
    return load(mShaders, path, ".glsl", [](std::string name, const std::string& file) -> ShaderPtr {
        const std::optional<std::string> source = ReadFile(file);
        return source ? std::make_shared<const Shader>(std::move(name), *source) : nullptr;
    });
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    if (mHidden.contains(path)) return std::nullopt;
    if (const auto found = mReplacedTexts.find(path); found != mReplacedTexts.end()) return found->second;
    const std::string file = FileOf(path);
    return IsFile(file) ? ReadFile(file) : std::nullopt;
}

std::string Resources::FileOf(std::string_view path) const {
    return fmt::format("{}/{}", mFolder, path);
}

void Resources::Hide(std::string_view path) {
    mHidden.emplace(path);
}

void Resources::ReplaceTexture(std::string_view path, TexturePtr texture) {
    // Needed first: `emplace` leaves an existing entry as it is, and a path that is still hidden
    // would read as missing.
    Restore(path);
    mTextures.emplace(path, std::move(texture));
}

void Resources::ReplaceText(std::string_view path, std::string text) {
    Restore(path);
    mReplacedTexts.emplace(path, std::move(text));
}

void Resources::Restore(std::string_view path) {
    const std::string key(path);
    mHidden.erase(key);
    // Drops a texture loaded from the file just as well as a replacement, so the next request goes
    // to the disk again. Textures already handed out stay valid.
    mTextures.erase(key);
    mReplacedTexts.erase(key);
}

} // namespace Brindax::Engine
