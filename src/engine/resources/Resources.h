#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

#include <future>
#include <map>
#include <set>

namespace Brindax::Engine {

class Log;

/// The files that come with the game, by their path in the resource folder, such as "Weapons/odd-sock". A missing one
/// reads as none. A corrupt one logs an error that names the file, once, and reads as none. What has been loaded stays.
class Resources {
public:
    static constexpr float SPRITE_PIXELS_PER_UNIT = 256.0f;

    Resources(std::string folder, Log& log);

    /// A .png file. This is cheap: the pixels are decoded when they are drawn or read. Should they prove corrupt then,
    /// the error is logged and they are transparent.
    TexturePtr LoadTexture(std::string_view path);
    /// For a .png file whose pixels are read as well as drawn: it starts decoding now, in the background, and its
    /// pixels are kept from then on, so that reading them costs a copy and waits at most for the decoding to end. Does
    /// nothing for a picture that is loaded already.
    void KeepPixels(std::string_view path);
    /// The whole picture, with its pivot in the centre.
    SpritePtr LoadSprite(std::string_view path);
    /// A .wav file.
    AudioClipPtr LoadSound(std::string_view path);
    /// Every .wav file of the folder starts loading now, in the background: a later `LoadSound` waits at most for its
    /// own. Those loaded or loading already are left alone.
    void PreloadSounds();
    /// A .glsl file.
    ShaderPtr LoadShader(std::string_view path);
    /// Any file as it is, read anew for each call. Here the path includes the extension.
    std::optional<std::string> LoadText(std::string_view path) const;

    /// Where the file of a path with its extension is, or would be.
    std::string FileOf(std::string_view path) const;
    Log& GetLog() const { return mLog; }

    /// The path reads as missing from now on.
    void Hide(std::string_view path);
    /// The path reads as this texture, and as a sprite of it, from now on.
    void ReplaceTexture(std::string_view path, TexturePtr texture);
    void ReplaceText(std::string_view path, std::string text);
    /// Ends a hiding or a replacement.
    void Restore(std::string_view path);

private:
    template <typename T>
    using Cache = std::map<std::string, T, std::less<>>;

    template <typename T, typename Read>
    T load(Cache<T>& cache, std::string_view path, std::string_view extension, Read read);
    using DecoderMaker = Texture::Decoder (*)(const std::string& file, Vec2i size, Log& log);
    TexturePtr loadPicture(std::string_view path, DecoderMaker makeDecoder);

    std::string mFolder;
    Log& mLog;
    Cache<TexturePtr> mTextures;
    Cache<SpritePtr> mSprites;
    Cache<AudioClipPtr> mSounds;
    Cache<std::shared_future<AudioClipPtr>> mLoadingSounds;
    Cache<ShaderPtr> mShaders;
    Cache<std::string> mReplacedTexts;
    std::set<std::string, std::less<>> mHidden;
};

} // namespace Brindax::Engine
