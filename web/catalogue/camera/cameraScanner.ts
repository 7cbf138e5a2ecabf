import { decodeFrame } from './frameDecoder';

const FRAME_INTERVAL_MS = 150;

export interface CameraScanHandlers {
  onCode(text: string): void;
  // The camera could not start (no permission, no camera).
  onStartFailed(error: unknown): void;
  // The decoder failed on a frame for another reason than finding no code.
  onDecodeFailed(error: unknown): void;
}

// Continuous decoding from the rear camera into `video` until the returned stop is called; a camera that
// comes up after the stop is released at once and delivers nothing.
export function startCameraScan(video: HTMLVideoElement, handlers: CameraScanHandlers): () => void {
  let stopped = false;
  let stream: MediaStream | null = null;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const canvas = document.createElement('canvas');
  const context = canvas.getContext('2d', { willReadFrequently: true });

  const stop = () => {
    stopped = true;
    clearTimeout(timer);
    stream?.getTracks().forEach((track) => track.stop());
    video.srcObject = null;
  };

  const scanFrame = async () => {
    if (stopped) return;
    try {
      if (context && video.videoWidth > 0) {
        canvas.width = video.videoWidth;
        canvas.height = video.videoHeight;
        context.drawImage(video, 0, 0);
        const text = await decodeFrame(context.getImageData(0, 0, canvas.width, canvas.height));
        if (stopped) return;
        if (text !== null) {
          stop();
          handlers.onCode(text);
          return;
        }
      }
    } catch (error) {
      if (stopped) return;
      stop();
      handlers.onDecodeFailed(error);
      return;
    }
    timer = setTimeout(() => void scanFrame(), FRAME_INTERVAL_MS);
  };

  navigator.mediaDevices
    .getUserMedia({ video: { facingMode: 'environment' }, audio: false })
    .then(async (media) => {
      if (stopped) {
        media.getTracks().forEach((track) => track.stop());
        return;
      }
      stream = media;
      video.srcObject = media;
      await video.play().catch(() => undefined);
      void scanFrame();
    })
    .catch((error: unknown) => {
      if (!stopped) handlers.onStartFailed(error);
    });
  return stop;
}
