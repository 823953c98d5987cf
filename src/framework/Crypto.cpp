#include "framework/Crypto.h"

#include "core/RuntimeException.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <memory>

namespace Crypto {

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestPtr = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using CipherPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

[[noreturn]] void Fail(const char* what) { throw RuntimeException(-1, QString::fromLatin1(what)); }

QByteArray FromHex(const QString& hex) {
  const QByteArray text = hex.trimmed().toLatin1();
  const QByteArray bytes = QByteArray::fromHex(text);
  if (bytes.isEmpty() || bytes.size() * 2 != text.size()) Fail("The key is not hexadecimal text.");
  return bytes;
}

KeyPtr PrivateKey(const QString& hex) {
  const QByteArray der = FromHex(hex);
  auto* cursor = reinterpret_cast<const unsigned char*>(der.constData());
  KeyPtr key(d2i_AutoPrivateKey(nullptr, &cursor, long(der.size())), &EVP_PKEY_free);
  if (!key) Fail("The private key cannot be read.");
  return key;
}

KeyPtr PublicKey(const QString& hex) {
  const QByteArray der = FromHex(hex);
  auto* cursor = reinterpret_cast<const unsigned char*>(der.constData());
  KeyPtr key(d2i_PUBKEY(nullptr, &cursor, long(der.size())), &EVP_PKEY_free);
  if (!key) Fail("The public key cannot be read.");
  return key;
}

const unsigned char* Bytes(const QByteArray& data) { return reinterpret_cast<const unsigned char*>(data.constData()); }

QByteArray RunCipher(bool encrypt, const QByteArray& key, const QByteArray& iv, const QByteArray& input) {
  if (key.size() != 32) Fail("The AES key must be 32 bytes.");
  if (iv.size() != 16) Fail("The AES initialisation vector must be 16 bytes.");
  CipherPtr context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1) {
    Fail("The cipher could not be set up.");
  }
  QByteArray output(input.size() + 32, Qt::Uninitialized);
  int written = 0;
  int last = 0;
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), int(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
    Fail(encrypt ? "The data could not be encrypted." : "The data could not be decrypted.");
  }
  output.resize(written + last);
  return output;
}

QString HexOf(const unsigned char* data, int size) {
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), size).toHex().toUpper());
}

}  // namespace

QByteArray GenerateRandomBytes(qint64 count) {
  QByteArray bytes(count, Qt::Uninitialized);
  if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), int(count)) != 1) {
    Fail("No random bytes could be drawn.");
  }
  return bytes;
}

QByteArray RSASign(const QByteArray& data, const QString& privateKeyHex) {
  const KeyPtr key = PrivateKey(privateKeyHex);
  DigestPtr context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  size_t size = 0;
  if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), nullptr, &size, Bytes(data), size_t(data.size())) != 1) {
    Fail("The data could not be signed.");
  }
  QByteArray signature(qsizetype(size), Qt::Uninitialized);
  if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, Bytes(data),
                     size_t(data.size())) != 1) {
    Fail("The data could not be signed.");
  }
  signature.resize(qsizetype(size));
  return signature;
}

bool RSAVerifySignature(const QByteArray& data, const QByteArray& signature, const QString& publicKeyHex) {
  const KeyPtr key = PublicKey(publicKeyHex);
  DigestPtr context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1) {
    Fail("The signature could not be checked.");
  }
  return EVP_DigestVerify(context.get(), Bytes(signature), size_t(signature.size()), Bytes(data),
                          size_t(data.size())) == 1;
}

QByteArray AesCbcEncrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& plain) {
  return RunCipher(true, key, iv, plain);
}

QByteArray AesCbcDecrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& cipher) {
  return RunCipher(false, key, iv, cipher);
}

KeyPair GenerateRsaKeyPair() {
  KeyPtr key(EVP_RSA_gen(2048), &EVP_PKEY_free);
  if (!key) Fail("No key pair could be made.");
  KeyPair pair;
  unsigned char* der = nullptr;
  std::unique_ptr<PKCS8_PRIV_KEY_INFO, decltype(&PKCS8_PRIV_KEY_INFO_free)> info(EVP_PKEY2PKCS8(key.get()),
                                                                                &PKCS8_PRIV_KEY_INFO_free);
  int size = info ? i2d_PKCS8_PRIV_KEY_INFO(info.get(), &der) : -1;
  if (size <= 0) Fail("The private key could not be written.");
  pair.PrivateKeyHex = HexOf(der, size);
  OPENSSL_free(der);
  der = nullptr;
  size = i2d_PUBKEY(key.get(), &der);
  if (size <= 0) Fail("The public key could not be written.");
  pair.PublicKeyHex = HexOf(der, size);
  OPENSSL_free(der);
  return pair;
}

}  // namespace Crypto
