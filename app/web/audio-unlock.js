// Browsers start a page's audio suspended and let it play only from a user's action. Emscripten's OpenAL
// resumes it on a touchstart, which a phone's browser does not count as one; a finished touch, a click or
// a key does count.
['touchend', 'click', 'keydown'].forEach(function (type) {
  window.addEventListener(type, function () {
    if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state === 'suspended')
      AL.currentCtx.audioCtx.resume();
  }, true);
});
