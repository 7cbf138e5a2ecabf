// Thin stand-in until social sign-in lands: the listener for sign-in callback links.
export function OAuthCallbackListener() {
  return null;
}
