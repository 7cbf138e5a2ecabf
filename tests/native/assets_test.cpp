/*
 * Tests how requests are mapped to embedded Brotli files, how these are decompressed, and how the
 * page's policy and the MIME types are found. Most tests build a small table from compressed
 * texts, so each expected result is known in full. Two tests use the real embedded assets instead
 * and check only what any build must hold.
 */
#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/asset_resolver.h"

namespace velmar {
namespace {

std::vector<unsigned char> brotli(const std::string& text) {
  size_t size = BrotliEncoderMaxCompressedSize(text.size());
  std::vector<unsigned char> out(size);
  // `size` goes in as the buffer's capacity and comes back as the compressed length, to which the
  // buffer is then cut. An ASSERT would not compile here, as it needs a function returning void.
  EXPECT_TRUE(BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                                    reinterpret_cast<const uint8_t*>(text.data()), &size, out.data()));
  out.resize(size);
  return out;
}

// A small build output: the page, a script, a static page and a folder with its own index.
class AssetTable : public testing::Test {
 protected:
  AssetTable() {
    for (const auto& [path, text] : files) data.push_back(brotli(text));
    // The table is given raw pointers into `data`, so it is filled once all buffers exist, and
    // `data` must not change while a test uses the table.
    for (size_t i = 0; i < files.size(); ++i) table.push_back({files[i].first, data[i].data(), data[i].size()});
  }
  // The wasm text is given its length because it begins with a zero byte, at which a plain literal
  // would end as an empty string.
  std::vector<std::pair<std::string, std::string>> files = {
      {"/index.html", "<!doctype html><title>page</title>"},
      {"/assets/index-abc.js", "console.log('app')"},
      {"/assets/sqlite3-x.wasm", std::string("\0asm", 4)},
      {"/privacy-policy.html", "privacy"},
      {"/help/index.html", "help"},
      {"/manifest.webmanifest", "{}"},
  };
  std::vector<std::vector<unsigned char>> data;
  std::vector<EmbeddedAsset> table;
};

struct ResolveCase {
  const char* request;
  const char* served;
  const char* mime;
};

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AssetResolution : public AssetTable, public testing::WithParamInterface<ResolveCase> {};

TEST_P(AssetResolution, FallsBackToHtmlThenIndexThenThePage) {
  const AssetResolver resolver(table);
  const auto& c = GetParam();
  const ServedAsset served = resolver.resolve(c.request);
  EXPECT_EQ(served.asset->path, c.served) << c.request;
  EXPECT_EQ(served.mime_type, c.mime) << c.request;
}

// The cases pin the order of the fallbacks: "/privacy-policy" finds its .html file, "/help" its
// folder's index, and what matches neither gets the page, even a missing script. Query and
// fragment do not take part in the match, and an empty request counts as the page.
INSTANTIATE_TEST_SUITE_P(
    Table, AssetResolution,
    testing::Values(ResolveCase{"/", "/index.html", "text/html; charset=utf-8"},
                    ResolveCase{"/index.html", "/index.html", "text/html; charset=utf-8"},
                    ResolveCase{"/settings", "/index.html", "text/html; charset=utf-8"},
                    ResolveCase{"/products/42/edit", "/index.html", "text/html; charset=utf-8"},
                    ResolveCase{"/assets/missing.js", "/index.html", "text/html; charset=utf-8"},
                    ResolveCase{"/assets/index-abc.js", "/assets/index-abc.js", "text/javascript; charset=utf-8"},
                    ResolveCase{"/assets/index-abc.js?v=2#x", "/assets/index-abc.js", "text/javascript; charset=utf-8"},
                    ResolveCase{"/assets/sqlite3-x.wasm", "/assets/sqlite3-x.wasm", "application/wasm"},
                    ResolveCase{"/privacy-policy", "/privacy-policy.html", "text/html; charset=utf-8"},
                    ResolveCase{"/help", "/help/index.html", "text/html; charset=utf-8"},
                    ResolveCase{"/help/", "/help/index.html", "text/html; charset=utf-8"},
                    ResolveCase{"/manifest.webmanifest", "/manifest.webmanifest", "application/manifest+json"},
                    ResolveCase{"/../index.html", "/index.html", "text/html; charset=utf-8"},
                    ResolveCase{"", "/index.html", "text/html; charset=utf-8"}));

// The first request also goes through the fallback to the page. The wasm file shows that a zero
// byte survives, since whole strings are compared.
TEST_F(AssetTable, ServesTheFileDecompressed) {
  const AssetResolver resolver(table);
  EXPECT_EQ(decompress(*resolver.resolve("/settings").asset), files[0].second);
  EXPECT_EQ(decompress(*resolver.resolve("/assets/sqlite3-x.wasm").asset), files[2].second);
}

// Broken data must throw, so that it can't pass for an empty or partial page.
TEST_F(AssetTable, CorruptDataIsAnErrorNotAPage) {
  const unsigned char garbage[] = {0xff, 0x00, 0x13, 0x37};
  const EmbeddedAsset broken{"/index.html", garbage, sizeof garbage};
  EXPECT_THROW(decompress(broken), std::runtime_error);
}

TEST(AssetResolver, RefusesATableWithoutThePage) {
  const std::vector<EmbeddedAsset> empty;
  // Braces matter: with parentheses the statement would declare a variable named `empty` instead
  // of building a resolver.
  EXPECT_THROW(AssetResolver{empty}, std::runtime_error);
}

TEST(EmbeddedAssets, TheBuiltFrontEndHoldsThePageAndItsScripts) {
  const AssetResolver resolver(embedded_assets());
  const std::string page = decompress(*resolver.resolve("/settings").asset);
  EXPECT_NE(page.find("<div id=\"root\">"), std::string::npos);
  bool has_script = false;
  // File names may change from build to build, so one script anywhere under /assets/ is enough.
  for (const auto& asset : embedded_assets())
    has_script |= asset.path.starts_with("/assets/") && asset.path.ends_with(".js");
  EXPECT_TRUE(has_script);
}

TEST(EmbeddedAssets, TheBuiltPageCarriesAPolicyThatKeepsScriptsToOurOrigin) {
  const std::string& policy = AssetResolver(embedded_assets()).content_security_policy();
  EXPECT_NE(policy.find("script-src 'self' 'wasm-unsafe-eval';"), std::string::npos) << policy;
  // "wasm-" is five characters long, so the first "unsafe-eval'" must be the tail of
  // 'wasm-unsafe-eval'. A plain 'unsafe-eval' before it would be found earlier and fail the test.
  EXPECT_EQ(policy.find("unsafe-eval'"), policy.find("wasm-unsafe-eval'") + 5) << policy;
}

struct PolicyCase {
  std::string label;
  std::string html;
  std::string policy;
};

// Each case is a whole page in a table of its own, since the policy is read from the page's HTML.
class PagePolicy : public testing::TestWithParam<PolicyCase> {};

TEST_P(PagePolicy, IsTheMetaTagsContent) {
  std::vector<unsigned char> page = brotli(GetParam().html);
  const std::vector<EmbeddedAsset> table = {{"/index.html", page.data(), page.size()}};
  EXPECT_EQ(AssetResolver(table).content_security_policy(), GetParam().policy);
}

// A page without the tag and a tag whose content never closes both give an empty policy, not an
// error or a cut-off value. The labels become parts of test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, PagePolicy,
    testing::Values(PolicyCase{"meta_tag",
                               "<head><meta charset=\"UTF-8\" /><meta http-equiv=\"Content-Security-Policy\" "
                               "content=\"default-src 'self'; object-src 'none'\" /></head>",
                               "default-src 'self'; object-src 'none'"},
                    PolicyCase{"no_policy", "<!doctype html><title>page</title>", ""},
                    PolicyCase{"unterminated", "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src",
                               ""}),
    [](const auto& info) { return info.param.label; });

struct MimeCase {
  const char* path;
  const char* mime;
};
class MimeTypes : public testing::TestWithParam<MimeCase> {};
TEST_P(MimeTypes, FollowTheExtension) { EXPECT_EQ(mime_type_for(GetParam().path), GetParam().mime); }
// ".SVG" shows that case is ignored, and "/dir.v2/file" that a dot in a folder's name starts no
// extension. A path without an extension falls back to application/octet-stream.
INSTANTIATE_TEST_SUITE_P(Table, MimeTypes,
                         testing::Values(MimeCase{"/a.css", "text/css; charset=utf-8"},
                                         MimeCase{"/a.SVG", "image/svg+xml"}, MimeCase{"/a.png", "image/png"},
                                         MimeCase{"/f.woff2", "font/woff2"}, MimeCase{"/f.ttf", "font/ttf"},
                                         MimeCase{"/sw.js", "text/javascript; charset=utf-8"},
                                         MimeCase{"/a.json", "application/json"},
                                         MimeCase{"/dir.v2/file", "application/octet-stream"},
                                         MimeCase{"/noext", "application/octet-stream"}));

}  // namespace
}  // namespace velmar
