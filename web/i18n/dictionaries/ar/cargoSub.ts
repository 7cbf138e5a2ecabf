export default {
  'cargoSub': 'قيد الانتظار: {pending} · سُلّم اليوم: {delivered}',
};
